page backdrop=story/backdrops/street term=Story_Pet_Pet1
  figure drovik1 happy x=-90 y=-175 scale=0.9
  prop pets/pet1 x=100 y=-180 scale=1.3 flip
  prop story/props/heart x=110 y=10 scale=0.6
