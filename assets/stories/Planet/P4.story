page backdrop=rooms/room18 speaker=Name_Drovik term=Story_Planet_P4
  prop planets/planet4 x=10 y=45
  figure drovik13 love x=-115 y=-180 scale=0.85
  prop planets/alien4 x=120 y=-175 scale=1.2 flip
