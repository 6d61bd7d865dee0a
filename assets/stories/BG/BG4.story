page backdrop=rooms/room4 speaker=Name_Drovik term=Story_BG_BG4
  figure drovik1 smile x=-70 y=-240 scale=1.3
  prop story/props/teacup x=140 y=-178 scale=0.8
