page backdrop=story/backdrops/courtroom speaker=Alba07 term=Story_Alba_AC8
  figure worker8 determined x=100 y=-240 scale=1.3 flip
  figure drovik1 worried x=-155 y=-175 scale=0.7
