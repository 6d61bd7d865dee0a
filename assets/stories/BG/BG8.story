page backdrop=rooms/room8 term=Story_BG_BG8
  figure drovik17 deadpan x=-100 y=-175 scale=0.9
  figure kid laugh x=130 y=-175 scale=0.8 flip
