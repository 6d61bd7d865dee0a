page backdrop=story/backdrops/avenue speaker=Name_Kid term=Story_Mna_B5
  prop companies/company5 x=0 y=-120 scale=1.45
  figure kid smug x=-130 y=-190 scale=0.9
  figure drovik_standing deadpan x=150 y=-190 scale=0.8 flip
