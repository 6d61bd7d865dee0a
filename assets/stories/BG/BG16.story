page backdrop=rooms/room16 term=Story_BG_BG16
  figure drovik1_b shocked x=0 y=-165 scale=0.7
  prop story/props/ring x=110 y=-40
  prop story/props/ring x=-110 y=-40 flip
