page backdrop=rooms/room8 term=Story_BG_BG8
  figure drovik17 deadpan x=-80 y=-175 scale=0.9
  figure kid laugh x=110 y=-175 scale=0.8 flip
