page backdrop=story/backdrops/rays speaker=Name_Drovik term=Story_Pet_Pet3
  prop pets/pet3 x=60 y=-175 scale=2 flip
  figure drovik1 smug x=-150 y=-175 scale=0.7
  prop story/props/coins x=175 y=-185 scale=0.6
