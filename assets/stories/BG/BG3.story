page backdrop=rooms/room3 speaker=Name_Drovik term=Story_BG_BG3
  figure drovik1 smug x=110 y=-175 scale=0.9 flip
  figure passerby angry x=-130 y=-170 scale=0.85
