page backdrop=story/backdrops/space term=Story_Planet_P3
  prop planets/planet3 x=40 y=-190 scale=2.3
  figure drovik13 happy x=-160 y=-120 scale=0.6
  prop planets/alien3 x=150 y=80 scale=0.75 flip
