page backdrop=story/backdrops/gallery term=Story_Picture_PC4
  prop pictures/picture4 x=0 y=-50 scale=1.55
  prop story/props/pigeon x=-130 y=-175
  prop story/props/pigeon x=-55 y=-188 scale=0.9
  prop story/props/pigeon x=70 y=-185 scale=0.9 flip
  prop story/props/pigeon x=145 y=-172 flip
