page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Pet_Pet13
  prop pets/pet13 x=110 y=-178 scale=1.5 flip
  prop story/props/coins x=10 y=-185 scale=0.7
  figure drovik1 worried x=-115 y=-175 scale=0.9
