page backdrop=rooms/room2 speaker=Name_Drovik term=Story_Pet_Pet4
  figure drovik1 love x=-100 y=-175 scale=0.9
  prop pets/pet4 x=105 y=-180 scale=1.4 flip
