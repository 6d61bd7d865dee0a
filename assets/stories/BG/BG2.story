page backdrop=rooms/room2 term=Story_BG_BG2
  figure drovik1 worried x=-90 y=-175 scale=0.9
  prop story/props/pigeon x=70 y=-180 scale=0.8 flip
  prop story/props/pigeon x=140 y=-150 scale=0.7 flip
  prop story/props/pigeon x=175 y=-190 scale=0.85 flip
