page backdrop=story/backdrops/snow term=Story_Building_B6
  prop buildings/house6_0 x=60 y=-135 scale=1.4
  figure drovik_standing happy x=-100 y=-185 scale=0.75
  figure passerby cry x=165 y=-185 scale=0.6 flip
