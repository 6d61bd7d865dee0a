page backdrop=rooms/room6 term=Story_Pet_Pet5
  figure drovik1 sleepy x=-110 y=-175 scale=0.9
  prop pets/pet5 x=95 y=-178 scale=1.5 flip
  prop story/props/ring x=-5 y=-30 scale=0.5 flip
