page backdrop=story/backdrops/space term=Story_Planet_P6
  prop planets/planet6 x=30 y=-130 scale=1.9
  figure drovik13 smug x=-160 y=-180 scale=0.7
  prop planets/alien6 x=165 y=-190 scale=0.85 flip
  prop story/props/ring x=165 y=70 scale=0.6
