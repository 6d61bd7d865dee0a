page backdrop=story/backdrops/ward speaker=Alba06 term=Story_Alba_AC7
  figure drovik1 shocked x=-130 y=-175 scale=0.9
  figure worker7 worried x=120 y=-175 scale=0.9 flip
