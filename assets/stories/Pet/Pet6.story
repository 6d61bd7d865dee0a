page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_Pet_Pet6
  prop pets/pet6 x=-90 y=-165 scale=2.3
  figure drovik1 smile x=30 y=-185 scale=0.7
  figure passerby worried x=165 y=-180 scale=0.75 flip
