page backdrop=rooms/room15 speaker=Name_Drovik term=Story_BG_BG15
  figure drovik1 worried x=-60 y=-180
  prop story/props/coin x=70 y=60 scale=0.8
