page backdrop=story/backdrops/sky term=Story_City_C7
  prop cities/city7 x=60 y=-120 scale=1.8
  figure drovik_standing happy x=-140 y=-190 scale=0.8
  prop story/props/coin x=-40 y=-185 scale=0.8
