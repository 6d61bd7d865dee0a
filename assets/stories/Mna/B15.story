page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Mna_B15
  prop companies/company15 x=-50 y=-140 scale=1.55
  figure drovik_standing love x=135 y=-185 scale=0.85 flip
