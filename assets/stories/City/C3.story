page backdrop=story/backdrops/hearts term=Story_City_C3
  prop cities/city3 x=60 y=-120 scale=1.8
  figure drovik1 smug x=-140 y=-185 scale=0.8
  prop story/props/teacup x=-35 y=-190 scale=0.6
