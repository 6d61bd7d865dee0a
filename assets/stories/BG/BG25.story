page backdrop=rooms/room25 term=Story_BG_BG25
  prop story/props/gold_heap x=-140 y=-160 scale=0.8
  prop story/props/gold_heap x=150 y=-160 scale=0.8
  figure drovik1 smile x=0 y=-185 scale=0.95
