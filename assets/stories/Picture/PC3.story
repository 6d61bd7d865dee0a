page backdrop=story/backdrops/gallery term=Story_Picture_PC3
  prop pictures/picture3 x=50 y=-30 scale=1.4
  figure drovik_standing shocked x=-130 y=-190 scale=0.9
  prop story/props/sock x=40 y=-180 scale=0.9
