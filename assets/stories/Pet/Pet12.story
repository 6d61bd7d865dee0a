page backdrop=rooms/room2 term=Story_Pet_Pet12
  figure drovik1 cry x=-80 y=-175 scale=0.9
  prop pets/pet12 x=90 y=-178 scale=1.3 flip
  prop story/props/heart x=100 y=0 scale=0.6
