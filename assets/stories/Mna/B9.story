page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Mna_B9
  prop companies/company9 x=85 y=-135 scale=1.45
  figure drovik_standing sad x=-105 y=-185 scale=0.9
