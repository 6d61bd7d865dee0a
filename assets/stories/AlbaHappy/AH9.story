page backdrop=rooms/room13 speaker=Premium9 term=Story_AlbaHappy_AH9
  figure passerby laugh x=-165 y=-150 scale=0.55
  figure kid laugh x=170 y=-150 scale=0.55 flip
  figure premium9 cry x=0 y=-190 scale=1.05
