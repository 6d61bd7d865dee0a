page backdrop=rooms/room12 speaker=Name_Drovik term=Story_BG_BG12
  figure drovik1 smug x=0 y=-180 scale=0.95
  prop story/props/coin x=85 y=70 scale=0.7
  prop story/props/coin x=120 y=140 scale=0.6
  prop story/props/coin x=-110 y=110 scale=0.7
  prop story/props/coin x=-160 y=20 scale=0.6
  prop story/props/coin x=160 y=-20 scale=0.6
