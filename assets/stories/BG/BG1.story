page backdrop=rooms/room1 speaker=Name_Drovik term=Story_BG_BG1
  figure drovik1 happy x=0 y=-180
  prop story/props/pigeon x=140 y=-175 scale=0.7 flip
