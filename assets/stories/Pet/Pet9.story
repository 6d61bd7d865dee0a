page backdrop=rooms/room10 term=Story_Pet_Pet9
  prop pets/pet9 x=-90 y=-178 scale=1.8
  figure drovik1 sleepy x=120 y=-175 scale=0.9 flip
