page backdrop=rooms/room5 term=Story_BG_BG5
  figure drovik1 shocked x=-110 y=-175 scale=0.9
  figure granny smug x=130 y=-175 scale=0.85 flip
  prop story/props/soup x=15 y=-182 scale=0.8
