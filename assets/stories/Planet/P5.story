page backdrop=story/backdrops/alien_plain term=Story_Planet_P5
  prop planets/planet5 x=-80 y=15 scale=1.25
  prop planets/alien5 x=-110 y=-180 scale=1.1
  figure drovik_standing happy x=110 y=-180 scale=0.9 flip
  prop story/props/sock x=-5 y=-185 scale=0.7
