page backdrop=story/backdrops/alien_plain speaker=Name_Drovik term=Story_Planet_P7
  prop planets/planet7 x=40 y=0 scale=1.4
  figure drovik13 shocked x=-130 y=-180 scale=0.85
  prop planets/alien7 x=120 y=-180 scale=1.1 flip
