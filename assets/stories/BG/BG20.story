page backdrop=rooms/room20 speaker=Name_Drovik term=Story_BG_BG20
  figure drovik1 cry x=0 y=-240 scale=1.3
  prop story/props/coins x=160 y=-180 scale=0.8
