page backdrop=rooms/room9 speaker=Name_Drovik term=Story_Pet_Pet7
  prop pets/pet7 x=-80 y=-178 scale=1.6
  figure drovik1 worried x=120 y=-175 scale=0.9 flip
