page backdrop=rooms/room14 speaker=Name_Drovik term=Story_Pet_Pet8
  prop pets/pet8 x=90 y=-178 scale=1.9 flip
  figure drovik1 smile x=-115 y=-175 scale=0.9
  prop story/props/sock x=-5 y=-185 scale=0.55
