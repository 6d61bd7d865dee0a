page backdrop=story/backdrops/sky term=Story_Mna_B12
  prop companies/company12 x=-40 y=-185 scale=1.6
  prop story/props/pigeon x=150 y=30 scale=1.1 flip
  figure drovik_standing worried x=150 y=-190 scale=0.65 flip
