page backdrop=story/backdrops/alien_plain term=Story_Planet_P1
  prop planets/planet1 x=60 y=10 scale=1.3
  figure drovik13 blink x=-125 y=-180 scale=0.85
  prop planets/alien1 x=110 y=-180 scale=1.1 flip
