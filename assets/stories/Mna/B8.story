page backdrop=story/backdrops/avenue term=Story_Mna_B8
  prop story/props/smoke x=-175 y=-130 scale=0.7
  prop companies/company8 x=-50 y=-135 scale=1.5
  figure drovik_standing smile x=135 y=-185 scale=0.85 flip
