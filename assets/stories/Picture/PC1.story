page backdrop=story/backdrops/gallery speaker=Name_Drovik term=Story_Picture_PC1
  prop pictures/picture1 x=55 y=-50 scale=1.5
  figure drovik_standing worried x=-130 y=-190 scale=0.9
