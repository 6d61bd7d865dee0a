page backdrop=story/backdrops/avenue term=Story_Mna_B2
  prop companies/company2 x=-70 y=-135 scale=1.5
  figure drovik_standing smug x=120 y=-185 scale=0.85 flip
  prop story/props/sock x=20 y=-185 scale=0.7
