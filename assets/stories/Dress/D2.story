page backdrop=story/backdrops/kitchen speaker=Name_Mother term=Story_Dress_D2
  figure drovik2 worried x=-100 y=-175 scale=0.9
  figure mother smug x=110 y=-175 scale=0.9 flip
