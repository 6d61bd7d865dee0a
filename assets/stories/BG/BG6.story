page backdrop=rooms/room6 speaker=Name_Drovik term=Story_BG_BG6
  figure drovik1 determined x=90 y=-175 scale=0.9 flip
  prop story/props/parcel x=-110 y=-170
  prop story/props/pigeon x=-110 y=-82 scale=0.7
