page backdrop=story/backdrops/sky term=Story_Mna_B3
  prop companies/company3 x=-80 y=-180 scale=1.5
  figure drovik_standing dizzy x=115 y=-60 scale=0.75 rotate=14
