page backdrop=story/backdrops/avenue term=Story_Mna_B12
  prop companies/company12 x=-50 y=-135 scale=1.55
  figure drovik_standing worried x=145 y=-190 scale=0.8 flip
