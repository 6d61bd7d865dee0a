page backdrop=story/backdrops/hill speaker=Name_Drovik term=Story_Mna_B13
  prop companies/company13 x=-80 y=-140 scale=1.5
  figure drovik_standing determined x=90 y=-185 scale=0.9 flip
