page backdrop=rooms/room23 speaker=Name_Passerby term=Story_BG_BG23
  figure passerby love x=-120 y=-175 scale=0.9
  figure drovik1 smug x=125 y=-175 scale=0.9 flip
