page backdrop=rooms/room9 speaker=Name_Drovik term=Story_BG_BG9
  figure drovik1 smile x=-90 y=-175 scale=0.9
  prop pets/pet7 x=110 y=-178 scale=1.1 flip
