page backdrop=rooms/room19 speaker=Name_Drovik term=Story_Planet_P2
  prop planets/planet2 x=0 y=40 scale=1.05
  figure drovik10 worried x=-120 y=-180 scale=0.85
  prop planets/alien2 x=115 y=-160 scale=1.2 flip
