page backdrop=rooms/room18 speaker=Name_Drovik term=Story_BG_BG18
  figure drovik1 happy x=-80 y=-175 scale=0.9
  prop story/props/kettle x=90 y=-178
  prop story/props/smoke x=130 y=-90 scale=0.5
