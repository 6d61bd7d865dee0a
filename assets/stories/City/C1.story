page backdrop=story/backdrops/sky speaker=Name_Drovik term=Story_City_C1
  prop cities/city1 x=60 y=-120 scale=1.8
  figure drovik_standing happy x=-145 y=-190 scale=0.8
  prop story/props/soup x=-50 y=-190 scale=0.7
