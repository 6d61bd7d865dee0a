page backdrop=rooms/room8 term=Story_Dress_D15
  figure drovik15 laugh x=0 y=-185 scale=1.05
  prop story/props/soup x=155 y=-180 scale=0.8
