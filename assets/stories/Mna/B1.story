page backdrop=story/backdrops/avenue speaker=Name_Drovik term=Story_Mna_B1
  prop companies/company1 x=75 y=-135 scale=1.5
  figure drovik_standing love x=-125 y=-185 scale=0.9
