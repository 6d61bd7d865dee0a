page backdrop=story/backdrops/gallery speaker=Premium2 term=Story_AlbaHappy_AH2
  figure premium2 cry x=-95 y=-185 scale=1.05
  figure drovik1 happy x=150 y=-180 scale=0.75 flip
